#pragma once

#include "engine/base/Size.h"
#include "engine/render/Label.h"
#include "engine/render/TextAlignment.h"

#include <string>

// A TTF label that shows the localized text of a key: the key given at
// creation and every key given to setString.
class LocalizedLabel : public engine::Label {
public:
    // No fixed dimensions, centred, aligned to the top.
    static LocalizedLabel* create(const char* key, const std::string& fontFile, float fontSize);
    static LocalizedLabel* create(const char* key, const std::string& fontFile, float fontSize,
                                  const engine::Size& dimensions, engine::TextHAlignment hAlignment);
    static LocalizedLabel* create(const char* key, const std::string& fontFile, float fontSize,
                                  const engine::Size& dimensions, engine::TextHAlignment hAlignment,
                                  engine::TextVAlignment vAlignment);

    // Shows the localized text of key.
    void setString(const std::string& key) override;
    void setString(const char* key);

protected:
    LocalizedLabel() = default;
};
