/*
 * Answers text lookups from two tables read once at construction, the chosen language's and the
 * English one, and formats numbers through ICU. Failures are covered by fallbacks: a text falls
 * back to English and then to its key, a number to plain digits. The language code can come from
 * the environment, through a static helper that needs no instance.
 */
#include "DesktopHostLocalization.h"

#include <rapidjson/document.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

// The flag is separate from the pointer so that a failed creation is remembered; otherwise each
// number would try again and print the message again.
struct DesktopHostLocalization::NumberFormat {
    bool tried = false;
    std::unique_ptr<icu::NumberFormat> format;
};

namespace {

// "pt_BR" and "pt-BR" both give "pt". Without a separator the search returns npos, and substr
// keeps the whole code.
std::string tableLanguage(const std::string& language)
{
    return language.substr(0, language.find_first_of("_-"));
}

} // namespace

DesktopHostLocalization::DesktopHostLocalization(const std::string& assetRoot, const std::string& language)
    : language_(language), numberFormat_(std::make_unique<NumberFormat>())
{
    const std::string directory = assetRoot + "/strings/";
    english_ = readTable(directory + "en.json");
    const std::string table = tableLanguage(language);
    // For "en" or "en_GB" the second table stays empty and lookups go straight to the English one,
    // with no second read and no warning.
    if (table != "en") {
        texts_ = readTable(directory + table + ".json");
        if (texts_.empty())
            std::fprintf(stderr, "tumblewick: no texts for language '%s'; using English\n", language.c_str());
    }
}

// Defaulted here because the unique_ptr needs the complete NumberFormat type to delete it.
DesktopHostLocalization::~DesktopHostLocalization() = default;

DesktopHostLocalization::Table DesktopHostLocalization::readTable(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        return {};
    std::stringstream text;
    text << file.rdbuf();
    rapidjson::Document document;
    document.Parse(text.str().c_str());
    if (document.HasParseError() || !document.IsObject()) {
        std::fprintf(stderr, "tumblewick: %s is not a JSON object of texts; ignored\n", path.c_str());
        return {};
    }
    // Read through const iterators, whose comparison is unambiguous in C++20.
    const rapidjson::Value& texts = document;
    // Members that are not strings are skipped, and emplace keeps the first text of a repeated
    // key.
    Table table;
    for (const auto& member : texts.GetObject())
        if (member.value.IsString())
            table.emplace(member.name.GetString(), member.value.GetString());
    return table;
}

std::string DesktopHostLocalization::localizedString(const std::string& key) const
{
    if (auto found = texts_.find(key); found != texts_.end())
        return found->second;
    if (auto found = english_.find(key); found != english_.end())
        return found->second;
    return key;
}

std::string DesktopHostLocalization::formattedNumber(std::int64_t value) const
{
    // The format loads its locale's data on the first number, which the
    // launch does not wait for.
    if (!numberFormat_->tried) {
        // Allowed in a const method because the constness of the unique_ptr does not extend to
        // what it points to.
        numberFormat_->tried = true;
        UErrorCode status = U_ZERO_ERROR;
        std::string icuLocale = language_;
        for (char& c : icuLocale)
            if (c == '-')
                c = '_';
        numberFormat_->format.reset(icu::NumberFormat::createInstance(icu::Locale(icuLocale.c_str()), status));
        if (U_FAILURE(status)) {
            std::fprintf(stderr, "tumblewick: no number format for '%s': %s\n", language_.c_str(),
                         u_errorName(status));
            // Emptied on failure so that the null check below is enough to choose the plain
            // digits.
            numberFormat_->format.reset();
        }
    }
    if (!numberFormat_->format)
        return std::to_string(value);
    icu::UnicodeString formatted;
    numberFormat_->format->format(int64_t(value), formatted);
    std::string out;
    formatted.toUTF8String(out);
    return out;
}

std::string DesktopHostLocalization::languageFromEnvironment()
{
    // The first variable that is set and not empty decides, even if it names no language: LC_ALL=C
    // gives "en" although LANG may say de_DE.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        // "de_DE.UTF-8" → "de_DE"; "C" and "POSIX" name no language.
        std::string locale = value;
        // A modifier goes too: "de_DE@euro" becomes "de_DE".
        locale = locale.substr(0, locale.find_first_of(".@"));
        if (locale == "C" || locale == "POSIX" || locale.size() < 2)
            return "en";
        return locale;
    }
    return "en";
}
