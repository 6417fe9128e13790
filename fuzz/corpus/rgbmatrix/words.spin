word $0FFF, $FFF
word $1234, $ABCD
