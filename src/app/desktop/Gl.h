#pragma once
// OpenGL entry points. The desktop's libGL exports every core function, so the renderer calls
// them directly; only features that OpenGL ES 3 also has are used.

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
