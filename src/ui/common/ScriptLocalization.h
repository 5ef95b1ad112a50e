#pragma once

#include "platform/localization/Localization.h"

// Each line of ScriptTerms.def gives a term two forms, so that a misspelt one fails to build:
//
//     ScriptTerms::Match::Txt_KillShot            its name, "Match/Txt_KillShot"
//     ScriptLocalization::Match::Txt_KillShot()   its text in the current language
#define TERM(Group, Id)                                                                                                \
    namespace ScriptTerms::Group {                                                                                     \
    inline constexpr std::string_view Id = #Group "/" #Id;                                                             \
    }                                                                                                                  \
    namespace ScriptLocalization::Group {                                                                              \
    inline std::string Id() {                                                                                          \
        return Translate(ScriptTerms::Group::Id);                                                                      \
    }                                                                                                                  \
    }
#include "ui/common/ScriptTerms.def"
#undef TERM
