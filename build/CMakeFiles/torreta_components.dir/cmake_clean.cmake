file(REMOVE_RECURSE
  "CMakeFiles/torreta_components.dir/src/platform/core/EmptyUnit.cpp.o"
  "CMakeFiles/torreta_components.dir/src/platform/core/EmptyUnit.cpp.o.d"
  "libtorreta_components.a"
  "libtorreta_components.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/torreta_components.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
