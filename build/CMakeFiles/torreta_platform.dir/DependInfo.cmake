
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/platform/animation/AnimationSystem.cpp" "CMakeFiles/torreta_platform.dir/src/platform/animation/AnimationSystem.cpp.o" "gcc" "CMakeFiles/torreta_platform.dir/src/platform/animation/AnimationSystem.cpp.o.d"
  "/work/main/src/platform/audio/AudioSystem.cpp" "CMakeFiles/torreta_platform.dir/src/platform/audio/AudioSystem.cpp.o" "gcc" "CMakeFiles/torreta_platform.dir/src/platform/audio/AudioSystem.cpp.o.d"
  "/work/main/src/platform/core/Component.cpp" "CMakeFiles/torreta_platform.dir/src/platform/core/Component.cpp.o" "gcc" "CMakeFiles/torreta_platform.dir/src/platform/core/Component.cpp.o.d"
  "/work/main/src/platform/core/EmptyUnit.cpp" "CMakeFiles/torreta_platform.dir/src/platform/core/EmptyUnit.cpp.o" "gcc" "CMakeFiles/torreta_platform.dir/src/platform/core/EmptyUnit.cpp.o.d"
  "/work/main/src/platform/core/Engine.cpp" "CMakeFiles/torreta_platform.dir/src/platform/core/Engine.cpp.o" "gcc" "CMakeFiles/torreta_platform.dir/src/platform/core/Engine.cpp.o.d"
  "/work/main/src/platform/core/Invoker.cpp" "CMakeFiles/torreta_platform.dir/src/platform/core/Invoker.cpp.o" "gcc" "CMakeFiles/torreta_platform.dir/src/platform/core/Invoker.cpp.o.d"
  "/work/main/src/platform/core/Log.cpp" "CMakeFiles/torreta_platform.dir/src/platform/core/Log.cpp.o" "gcc" "CMakeFiles/torreta_platform.dir/src/platform/core/Log.cpp.o.d"
  "/work/main/src/platform/core/Math.cpp" "CMakeFiles/torreta_platform.dir/src/platform/core/Math.cpp.o" "gcc" "CMakeFiles/torreta_platform.dir/src/platform/core/Math.cpp.o.d"
  "/work/main/src/platform/core/Random.cpp" "CMakeFiles/torreta_platform.dir/src/platform/core/Random.cpp.o" "gcc" "CMakeFiles/torreta_platform.dir/src/platform/core/Random.cpp.o.d"
  "/work/main/src/platform/core/Scene.cpp" "CMakeFiles/torreta_platform.dir/src/platform/core/Scene.cpp.o" "gcc" "CMakeFiles/torreta_platform.dir/src/platform/core/Scene.cpp.o.d"
  "/work/main/src/platform/core/SceneObject.cpp" "CMakeFiles/torreta_platform.dir/src/platform/core/SceneObject.cpp.o" "gcc" "CMakeFiles/torreta_platform.dir/src/platform/core/SceneObject.cpp.o.d"
  "/work/main/src/platform/core/Sequence.cpp" "CMakeFiles/torreta_platform.dir/src/platform/core/Sequence.cpp.o" "gcc" "CMakeFiles/torreta_platform.dir/src/platform/core/Sequence.cpp.o.d"
  "/work/main/src/platform/physics/PhysicsWorld.cpp" "CMakeFiles/torreta_platform.dir/src/platform/physics/PhysicsWorld.cpp.o" "gcc" "CMakeFiles/torreta_platform.dir/src/platform/physics/PhysicsWorld.cpp.o.d"
  "/work/main/src/platform/render/Mesh.cpp" "CMakeFiles/torreta_platform.dir/src/platform/render/Mesh.cpp.o" "gcc" "CMakeFiles/torreta_platform.dir/src/platform/render/Mesh.cpp.o.d"
  "/work/main/src/platform/services/AppServices.cpp" "CMakeFiles/torreta_platform.dir/src/platform/services/AppServices.cpp.o" "gcc" "CMakeFiles/torreta_platform.dir/src/platform/services/AppServices.cpp.o.d"
  "/work/main/src/platform/store/SettingsStore.cpp" "CMakeFiles/torreta_platform.dir/src/platform/store/SettingsStore.cpp.o" "gcc" "CMakeFiles/torreta_platform.dir/src/platform/store/SettingsStore.cpp.o.d"
  "/work/main/src/platform/ui/UiSystem.cpp" "CMakeFiles/torreta_platform.dir/src/platform/ui/UiSystem.cpp.o" "gcc" "CMakeFiles/torreta_platform.dir/src/platform/ui/UiSystem.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
