/*
 * Stores one tutorial page, turning null text, image or animation pointers into empty strings so
 * the getters can return references.
 */
#include "model/LevelTutorial.h"

namespace {

std::string textOrEmpty(const char* text)
{
    return text ? std::string(text) : std::string();
}

} // namespace

LevelTutorial::LevelTutorial(const char* textKey, const char* image, const char* animation, float animationFPS)
    : textKey_(textOrEmpty(textKey)), image_(textOrEmpty(image)), animation_(textOrEmpty(animation)),
      animationFPS_(animationFPS)
{
}
