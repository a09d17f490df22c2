file(REMOVE_RECURSE
  "CMakeFiles/torreta_scenes.dir/src/platform/core/EmptyUnit.cpp.o"
  "CMakeFiles/torreta_scenes.dir/src/platform/core/EmptyUnit.cpp.o.d"
  "libtorreta_scenes.a"
  "libtorreta_scenes.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/torreta_scenes.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
