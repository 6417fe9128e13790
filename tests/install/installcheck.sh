#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that every file is
# where the desktop looks for it, that the validators the distributions use
# accept the desktop entry and the metainfo, and that the installed
# command-line tool finds its image helper.
# Usage: installcheck.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
libdir=$(grep -m1 '^CMAKE_INSTALL_LIBDIR:' "$build/CMakeCache.txt" | cut -d= -f2)
id=org.bitquill.Bitquill
status=0
for file in bin/bitquill bin/bitquill-cli "$libdir/bitquill/bitquill-cli-image" \
  share/applications/$id.desktop share/mime/packages/$id.xml share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
  share/icons/hicolor/256x256/apps/$id.png share/man/man1/bitquill.1 share/man/man1/bitquill-cli.1 \
  share/doc/bitquill/LICENSE share/doc/bitquill/THIRD-PARTY; do
  if [[ ! -e $prefix/$file ]]; then
    echo "missing: $file" >&2
    status=1
  fi
done
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null
grep -q 'Exec=bitquill %f' "$prefix/share/applications/$id.desktop"
grep -q '^\.TH BITQUILL-CLI 1' "$prefix/share/man/man1/bitquill-cli.1"
export ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0
"$prefix/bin/bitquill-cli" --help >/dev/null
"$prefix/bin/bitquill-cli" new -o "$prefix/n.bqd"
"$prefix/bin/bitquill-cli" sheet "$prefix/n.bqd" -o "$prefix/n.png"
[[ -s $prefix/n.png ]]
exit $status
