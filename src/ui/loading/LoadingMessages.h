#pragma once

#include "platform/base/Describe.h"
#include "platform/data/JsonMapping.h"

#include <string>
#include <vector>

// The tips of the loading screens. Only their count is used: tip k is the term Loading/Txt_Message{k}, from 1.
struct LoadingMessages {
    static constexpr size_t minimumTips = 9;

    std::vector<std::string> messages; // What each tip is about, for whoever edits them.

    const std::vector<std::string>& Messages() const { return messages; }

    static LoadingMessages Load();
    void Check(const JsonPlace& place) const;
};
DESCRIBE_FIELDS(LoadingMessages, messages)
