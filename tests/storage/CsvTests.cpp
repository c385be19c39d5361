/*
 * Checks that the CSV parser accepts common spreadsheet output and that its errors say where the
 * fault lies.
 */
#include "engine/storage/Csv.h"

#include <gmock/gmock.h>

namespace Torv {
namespace {

using namespace ::testing;

// The byte order mark is dropped, doubled quotes become one, a quoted line break becomes `\n`,
// blanks around `b` stay and the empty row is skipped.
TEST(Csv, ReadsWhatASpreadsheetWrites) {
    const auto table =
        CsvTable::Parse("\xEF\xBB\xBFkey,text\r\na,\"one, \"\"two\"\"\r\nthree\"\r\n\r\n b ,\r\n,町", "T.csv");

    EXPECT_THAT(table.Header, ElementsAre("key", "text"));
    ASSERT_EQ(table.Rows.size(), 3u);
    EXPECT_THAT(table.Rows[0].Cells, ElementsAre("a", "one, \"two\"\nthree"));
    EXPECT_THAT(table.Rows[1].Cells, ElementsAre(" b ", ""));
    // Counts records, not lines: header 1, the two-line record 2, the skipped empty row 3, then
    // this one.
    EXPECT_EQ(table.Rows[1].Number, 4);
    EXPECT_THAT(table.Rows[2].Cells, ElementsAre("", "町"));
}

TEST(Csv, ErrorsNameTheFileRowAndColumn) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "T.csv, row 1, column 1"},
        {"a,b\n1,2\n3\n", "T.csv, row 3, column 2 (b)"},
        {"a,b\n1,2,3\n", "T.csv, row 2, column 3"},
        {"a,b\n1,\"open\n", "T.csv, row 2, column 2 (b)"},
        {"a,b\nx\"y,2\n", "T.csv, row 2, column 1 (a)"},
    };
    // The column name follows in brackets when the header has one; a third cell under two headers
    // gets just its number.
    for (const auto& [text, place] : cases)
        EXPECT_THAT([&] { CsvTable::Parse(text, "T.csv"); }, ThrowsMessage<DataError>(StartsWith(place))) << text;
}

} // namespace
} // namespace Torv
