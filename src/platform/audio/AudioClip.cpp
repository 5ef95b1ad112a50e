/*
 * Keeps a clip's name, length and maker in one immutable shared recipe; a default clip has none,
 * and answers with empty values instead of failing.
 */
#include "platform/audio/AudioClip.h"

struct AudioClip::Recipe {
    std::string name;
    float seconds;
    Maker make;
};

AudioClip::AudioClip(std::string name, float seconds, Maker make)
    : recipe(std::make_shared<const Recipe>(std::move(name), seconds, std::move(make))) {}

std::string AudioClip::Name() const {
    return recipe ? recipe->name : std::string();
}

float AudioClip::Duration() const {
    return recipe ? recipe->seconds : 0;
}

AudioSamples AudioClip::Make() const {
    return recipe ? recipe->make() : AudioSamples();
}
