#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

// Localized texts and number formatting for one language. Texts come from
// "<asset root>/strings/<language>.json" (a flat object of key to text),
// with English behind it; a key neither table knows answers the key itself.
class DesktopHostLocalization {
public:
    // language: a code such as "de" or "pt_BR"; only its first part picks the
    // table, the whole code the number format.
    DesktopHostLocalization(const std::string& assetRoot, const std::string& language);
    ~DesktopHostLocalization();

    std::string localizedString(const std::string& key) const;
    // The number as the language writes it ("1,234,567" in English,
    // "1.234.567" in German).
    std::string formattedNumber(std::int64_t value) const;

    const std::string& language() const { return language_; }

    // The language of the environment's locale (LC_ALL, LC_MESSAGES, LANG),
    // "en" when it names none.
    static std::string languageFromEnvironment();

private:
    using Table = std::unordered_map<std::string, std::string>;
    static Table readTable(const std::string& path);

    std::string language_;
    Table texts_;
    Table english_;
    // The ICU number format, made on the first number and kept out of this
    // header.
    struct NumberFormat;
    std::unique_ptr<NumberFormat> numberFormat_;
};
