CMakeFiles/torreta_platform.dir/src/platform/core/EmptyUnit.cpp.o: \
 /work/main/src/platform/core/EmptyUnit.cpp /usr/include/stdc-predef.h
