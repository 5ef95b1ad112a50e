/*
 * Names icon characters as strings that can be put into text, and tells by code whether a
 * character is an icon. Fonts relies on that test to choose between its icon face and its letter
 * face, and to leave icons out of kerning. The names and the test are therefore bound together: a
 * constant outside the tested range would be looked up among the letters.
 */
#pragma once

// Characters of Font Awesome 4, for any text widget: Icons::play by itself, or fmt::format("{} {}", Icons::star, n).
namespace Icons {

inline constexpr const char* anchor = "\uf13d";
inline constexpr const char* arrowDown = "\uf063";
inline constexpr const char* arrowLeft = "\uf060";
inline constexpr const char* arrowRight = "\uf061";
inline constexpr const char* arrowUp = "\uf062";
inline constexpr const char* ban = "\uf05e";
inline constexpr const char* bolt = "\uf0e7";
inline constexpr const char* bomb = "\uf1e2";
inline constexpr const char* brush = "\uf1fc";
inline constexpr const char* building = "\uf1ad";
inline constexpr const char* bullseye = "\uf140";
inline constexpr const char* calendar = "\uf073";
inline constexpr const char* cart = "\uf07a";
inline constexpr const char* chart = "\uf080";
inline constexpr const char* check = "\uf00c";
inline constexpr const char* chevronDown = "\uf078";
inline constexpr const char* chevronLeft = "\uf053";
inline constexpr const char* chevronRight = "\uf054";
inline constexpr const char* chevronUp = "\uf077";
inline constexpr const char* circle = "\uf111";
inline constexpr const char* clock = "\uf017";
inline constexpr const char* close = "\uf00d";
inline constexpr const char* coins = "\uf1c0";
inline constexpr const char* crosshairs = "\uf05b";
inline constexpr const char* diamond = "\uf219";
inline constexpr const char* doubleUp = "\uf102";
inline constexpr const char* drop = "\uf043";
inline constexpr const char* exclamation = "\uf12a";
inline constexpr const char* fire = "\uf06d";
inline constexpr const char* flag = "\uf024";
inline constexpr const char* forward = "\uf04e";
inline constexpr const char* gamepad = "\uf11b";
inline constexpr const char* gear = "\uf013";
inline constexpr const char* gift = "\uf06b";
inline constexpr const char* globe = "\uf0ac";
inline constexpr const char* hand = "\uf25a";
inline constexpr const char* heart = "\uf004";
inline constexpr const char* home = "\uf015";
inline constexpr const char* hourglass = "\uf252";
inline constexpr const char* info = "\uf129";
inline constexpr const char* key = "\uf084";
inline constexpr const char* laptop = "\uf109";
inline constexpr const char* lifeRing = "\uf1cd";
inline constexpr const char* lock = "\uf023";
inline constexpr const char* magnet = "\uf076";
inline constexpr const char* map = "\uf279";
inline constexpr const char* medkit = "\uf0fa";
inline constexpr const char* minus = "\uf068";
inline constexpr const char* moon = "\uf186";
inline constexpr const char* music = "\uf001";
inline constexpr const char* mute = "\uf026";
inline constexpr const char* pause = "\uf04c";
inline constexpr const char* pencil = "\uf040";
inline constexpr const char* phone = "\uf10b";
inline constexpr const char* play = "\uf04b";
inline constexpr const char* plus = "\uf067";
inline constexpr const char* question = "\uf128";
inline constexpr const char* refresh = "\uf021";
inline constexpr const char* rocket = "\uf135";
inline constexpr const char* seal = "\uf0a3";
inline constexpr const char* server = "\uf233";
inline constexpr const char* shield = "\uf132";
inline constexpr const char* ship = "\uf21a";
inline constexpr const char* signIn = "\uf090";
inline constexpr const char* signOut = "\uf08b";
inline constexpr const char* spinner = "\uf1ce";
inline constexpr const char* star = "\uf005";
inline constexpr const char* sun = "\uf185";
inline constexpr const char* tasks = "\uf0ae";
inline constexpr const char* trophy = "\uf091";
inline constexpr const char* unlock = "\uf09c";
inline constexpr const char* user = "\uf007";
inline constexpr const char* users = "\uf0c0";
inline constexpr const char* video = "\uf03d";
inline constexpr const char* volume = "\uf028";
inline constexpr const char* warning = "\uf071";
inline constexpr const char* wifi = "\uf1eb";

// Both ends belong to the range. The constants above run from music at F001 to map at F279, so all
// pass. The range lies in Unicode's private use area, where no ordinary letter has its code, so
// text and icons can be mixed in one string. A true result does not promise a glyph: Fonts still
// shows a question mark if the icon face lacks the character.
constexpr bool IsIcon(char32_t character) {
    return character >= 0xF000 && character <= 0xF2FF;
}

} // namespace Icons
