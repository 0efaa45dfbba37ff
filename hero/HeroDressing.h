#pragma once
// Dresses a hero where a client renders it: the skins and the costume its player record names. A costume
// still downloading shows the default costume first; the chosen one replaces it when it arrives.

#include <string>
#include <vector>

namespace Vorn::Character {

class Hero;

namespace HeroDressing {

void Dress(Hero& hero, const std::vector<std::string>& skinIds, const std::string& costumeId);

} // namespace HeroDressing

} // namespace Vorn::Character
