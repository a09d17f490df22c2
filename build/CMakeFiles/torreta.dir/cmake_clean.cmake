file(REMOVE_RECURSE
  "CMakeFiles/torreta.dir/src/app/main.cpp.o"
  "CMakeFiles/torreta.dir/src/app/main.cpp.o.d"
  "torreta"
  "torreta.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/torreta.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
