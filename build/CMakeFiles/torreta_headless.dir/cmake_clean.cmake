file(REMOVE_RECURSE
  "CMakeFiles/torreta_headless.dir/src/platform/core/EmptyUnit.cpp.o"
  "CMakeFiles/torreta_headless.dir/src/platform/core/EmptyUnit.cpp.o.d"
  "libtorreta_headless.a"
  "libtorreta_headless.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/torreta_headless.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
