#pragma once

#include "core/functional/Option.h"

namespace Qeld::DictionaryExt {

// Asks the dictionary once. A stored null cannot become a present value, and throws as Some does.
template <class Dictionary, class Key>
auto Lookup(const Dictionary& dict, const Key& key) -> Option<typename Dictionary::mapped_type> {
    if (const auto found = dict.find(key); found != dict.end())
        return Functional::Some(found->second);
    return None;
}

} // namespace Qeld::DictionaryExt

namespace DictionaryExt = Qeld::DictionaryExt;
