/*
 * Turns the text of a table into rows of cells in two passes. Normalize leaves LF as the sole line
 * ending and removes byte-order marks; Split then runs a small state machine over the result, with
 * one flag for being inside quotes. Split relies on the first pass, since it treats a CR as an
 * ordinary character. LocalizationManager calls the two passes one after the other instead of
 * using Parse.
 */
#include "framework/localization/LocalizationCsv.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace zorez::localization {
namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

int LineAt(std::string_view text, std::size_t position) {
    return 1 + static_cast<int>(
                   std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(position), '\n'));
}
}  // namespace

std::vector<LocalizationCsv::Row> LocalizationCsv::Parse(std::string_view text, std::string_view tableName) {
    return Split(Normalize(text, tableName), tableName);
}

std::string LocalizationCsv::Normalize(std::string_view text, std::string_view tableName) {
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    std::string out;
    out.reserve(text.size());
    int strayMarks = 0;
    int firstStrayLine = 0;
    int line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            out += '\n';
            ++line;
            // The LF of a CR LF pair is skipped, so the pair gives one LF and counts as one line.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (c == kByteOrderMark[0] && text.substr(i, kByteOrderMark.size()) == kByteOrderMark) {
            if (strayMarks++ == 0)
                firstStrayLine = line;
            // One less than the length of the mark, because the loop adds the last step itself.
            i += kByteOrderMark.size() - 1;
        } else {
            if (c == '\n')
                ++line;
            out += c;
        }
    }
    if (strayMarks > 0)
        engine::Log::WarningF("[Localization] {}: removed {} stray byte-order mark(s), the first on line {}.",
                              tableName, strayMarks, firstStrayLine);
    return out;
}

std::vector<LocalizationCsv::Row> LocalizationCsv::Split(std::string_view text, std::string_view tableName) {
    std::vector<Row> rows;
    Row row;
    std::string cell;
    bool inQuotes = false;
    std::size_t quoteStart = 0;
    std::size_t i = 0;
    while (true) {
        if (i >= text.size()) {
            if (!inQuotes)
                break;
            // The quote never closes: drop the row it opened in and read on from the next line.
            std::size_t lineEnd = text.find('\n', quoteStart);
            engine::Log::ErrorF(
                "[Localization] {}: line {}: a quoted text is never closed; the row it is in is skipped.",
                tableName, LineAt(text, quoteStart));
            row.clear();
            cell.clear();
            inQuotes = false;
            if (lineEnd == std::string_view::npos)
                return rows;
            // Reading goes back to the line after the opening quote, with quoting off. Each
            // restart lies beyond the quote that caused it, so the loop ends even when several
            // quotes stay open. Rows completed earlier are kept.
            i = lineEnd + 1;
            continue;
        }
        char c = text[i];
        if (inQuotes) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    cell += '"';
                    ++i;
                } else {
                    // The cell stays open after its closing quote: "ab"c gives the cell abc.
                    inQuotes = false;
                }
            } else {
                cell += c;
            }
        } else if (c == '"') {
            inQuotes = true;
            quoteStart = i;
        } else if (c == ',') {
            row.push_back(std::move(cell));
            // A moved-from string has an unspecified value, so it is emptied before the next cell
            // is collected.
            cell.clear();
        } else if (c == '\n') {
            row.push_back(std::move(cell));
            cell.clear();
            rows.push_back(std::move(row));
            row.clear();
        } else {
            cell += c;
        }
        ++i;
    }
    // The last cell has no separator behind it and is added here. For "a,b" plus an LF this makes
    // a row of one empty cell, which is removed below; a text ending in "a," keeps its empty
    // second cell.
    row.push_back(std::move(cell));
    rows.push_back(std::move(row));
    if (rows.back().size() == 1 && rows.back()[0].empty())
        rows.pop_back();
    return rows;
}

}  // namespace zorez::localization
