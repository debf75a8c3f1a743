/*
 * Translates keys into text on their way into the engine label, both at creation and on later
 * changes. The shorter create overloads fill in defaults and pass on to the longest one, the only
 * place that constructs and initialises a label.
 */
#include "widgets/LocalizedLabel.h"

#include "platform/Localization.h"

LocalizedLabel* LocalizedLabel::create(const char* key, const std::string& fontFile, float fontSize)
{
    return create(key, fontFile, fontSize, engine::Size(), engine::TextHAlignment::Center,
                  engine::TextVAlignment::Top);
}

LocalizedLabel* LocalizedLabel::create(const char* key, const std::string& fontFile, float fontSize,
                                       const engine::Size& dimensions, engine::TextHAlignment hAlignment)
{
    return create(key, fontFile, fontSize, dimensions, hAlignment, engine::TextVAlignment::Top);
}

LocalizedLabel* LocalizedLabel::create(const char* key, const std::string& fontFile, float fontSize,
                                       const engine::Size& dimensions, engine::TextHAlignment hAlignment,
                                       engine::TextVAlignment vAlignment)
{
    auto* label = new LocalizedLabel();
    if (!label->initWithString(Localization::localizedString(key), fontFile, fontSize, dimensions, hAlignment,
                               vAlignment)) {
        // The label is not in the autorelease pool yet, so a failed one has to be deleted here.
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

void LocalizedLabel::setString(const std::string& key)
{
    // The qualified call reaches the base method; an unqualified one would come back here and look
    // the translated text up as a key.
    engine::Label::setString(Localization::localizedString(key));
}

void LocalizedLabel::setString(const char* key)
{
    engine::Label::setString(Localization::localizedString(key));
}
