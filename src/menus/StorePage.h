#pragma once
// Where the maker's new game, Skyrampart, can be found: the one place its store page is set.
// The invitation panel and the house advertisement both open it, through the application
// services (a web address handed to the desktop's opener, never to a shell).

namespace torreta {

inline constexpr const char* kSkyrampartStorePage = "https://skyrampart.example/store";

}  // namespace torreta
