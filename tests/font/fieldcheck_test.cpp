/*
 * Checks how text typed into number fields is turned into integers or refused. ParseIntegerField
 * handles one text and yields no value when it is not a whole number that fits an int.
 * CheckFontSettingsFields takes four texts together and returns either the numbers or one error,
 * made of a message and the field to focus.
 */
#include "font/fieldcheck.h"

#include <gtest/gtest.h>

#include "font/fontsettingscheck.h"

namespace bitquill {
namespace {

TEST(ParseIntegerField, ReadsWholeNumbersOnly) {
  // Spaces around the number and one leading sign are accepted; a space inside it is not. The
  // smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int.
  const struct {
    std::u16string_view text;
    std::optional<int> value;
  } cases[] = {{u"42", 42},
               {u"  -7 ", -7},
               {u"+3", 3},
               {u"2147483647", 2147483647},
               {u"-2147483648", -2147483647 - 1},
               {u"2147483648", std::nullopt},
               {u"99999999999999999999", std::nullopt},
               {u"", std::nullopt},
               {u" ", std::nullopt},
               {u"-", std::nullopt},
               {u"1.5", std::nullopt},
               {u"0x10", std::nullopt},
               {u"1 2", std::nullopt}};
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(ParseIntegerField(text), value)
        << std::string(text.begin(), text.end());  // ASCII cases
  }
}

// The order of the font settings checks: both range ends read, then end's
// limits before start's, then height and width.
TEST(CheckFontSettingsFields, RefusesTheFirstFieldInTheDialogsOrder) {
  // Most rows hold several bad fields, so the reported one proves the order. With start 300 and
  // end 256 both are out of range, and end is named.
  const struct {
    FontSettingsFields fields;
    const char* message;
    FontSettingsField focus;
  } cases[] = {
      {{u"x", u"y", u"0", u"0"}, "Enter an integer.", FontSettingsField::kStart},
      {{u"300", u"y", u"0", u"0"}, "Enter an integer.", FontSettingsField::kEnd},
      {{u"300", u"256", u"0", u"0"},
       "Enter an integer between 0 and 255.",
       FontSettingsField::kEnd},
      {{u"-1", u"5", u"0", u"0"}, "Enter an integer between 0 and 255.", FontSettingsField::kStart},
      {{u"0", u"5", u"0", u"x"}, "Enter an integer between 1 and 128.", FontSettingsField::kHeight},
      {{u"0", u"5", u"16", u"129"},
       "Enter an integer between 1 and 128.",
       FontSettingsField::kWidth},
  };
  for (const auto& [fields, message, focus] : cases) {
    const FieldCheck<FontSettingsNumbers> checked = CheckFontSettingsFields(fields);
    ASSERT_FALSE(checked.ok()) << message;
    EXPECT_EQ(checked.error.message, message);
    EXPECT_EQ(checked.error.field, static_cast<int>(focus)) << message;
  }
  // A start above the end is accepted: the limits are checked, not the order of the two.
  const FieldCheck<FontSettingsNumbers> fine =
      CheckFontSettingsFields({u"200", u"100", u"16", u"8"});
  ASSERT_TRUE(fine.ok());
  EXPECT_EQ(fine.value->start, 200);
  EXPECT_EQ(fine.value->width, 8);
}

}  // namespace
}  // namespace bitquill
