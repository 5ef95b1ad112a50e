/*
 * Maps a stage to translated text, looked up at each call rather than stored, so a later call
 * follows a change of language.
 */
#include "ui/common/StageTitles.h"

#include "mordaxmode/run/StageType.h"
#include "ui/common/ScriptLocalization.h"

std::string StageTitle(StageType stage) {
    using namespace ScriptLocalization;
    switch (stage) {
    case StageType::Mediterranean:
    // The hard variant shares this title and is told apart by its subtitle, whereas hard Japan has
    // a title of its own.
    case StageType::MediterraneanHard:
        return Stages::Txt_Mediterranean();
    case StageType::Japan:
        return Stages::Txt_SeaOfJapan();
    case StageType::JapanHard:
        return Stages::Txt_SeaOfJapan_Night();
    // Any stage not listed, CorvaleHard among them, takes this title.
    default:
        return MordaxModeHUD::Txt_StartWindowCorvale();
    }
}

std::string StageSubtitle(StageType stage) {
    using namespace ScriptLocalization;
    switch (stage) {
    case StageType::Mediterranean:
    case StageType::Japan:
        return {};
    case StageType::MediterraneanHard:
        return Stages::Txt_Mediterranean_Night_Subtitle();
    case StageType::JapanHard:
        return Stages::Txt_SeaOfJapan_Night_Subtitle();
    case StageType::CorvaleHard:
        return Stages::Txt_Island_Night_Subtitle();
    // Unlike in StageTitle, CorvaleHard has its own case above and does not end here.
    default:
        return MordaxModeHUD::Txt_StartWindowIsland();
    }
}
