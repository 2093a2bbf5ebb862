#pragma once
// The comma-separated format of the localisation tables.
//
// The text is normalised first: a leading byte-order mark is removed and every
// CR LF and lone CR becomes LF. A row ends at an LF outside quotes and a cell at
// a comma outside quotes. A double quote outside quotes starts quoting (the
// quote itself is dropped), also in the middle of a cell; inside quotes two
// double quotes are one literal quote, a single one ends quoting, and commas and
// LFs are literal. The last cell and row end with the text; a last row of one
// empty cell (the text ended with an LF) is dropped. Cells are not trimmed.
//
// A broken table loads what it can: a byte-order mark later in the text is
// removed, and a quote still open at the end of the text drops the row it opened
// in, the rows after that row being read again; each is logged with the table's name.
#include <string>
#include <string_view>
#include <vector>

namespace zorez::localization {

class LocalizationCsv {
public:
    using Row = std::vector<std::string>;

    static std::vector<Row> Parse(std::string_view text, std::string_view tableName);
    static std::string Normalize(std::string_view text, std::string_view tableName);
    // Splits normalised text.
    static std::vector<Row> Split(std::string_view text, std::string_view tableName);
};

}  // namespace zorez::localization
