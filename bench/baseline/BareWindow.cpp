// The least that a program drawing in 3D with OpenGL takes: the game's kind of window with the usual depth buffer, and
// one triangle in it until it is closed. The game's memory is measured against this.

#include <chrono>

#include <GLES3/gl3.h>

#include "platform/desktop/Window.h"

namespace {

constexpr engine::Vec2i kSize{540, 960};
constexpr int kDepthBits = 24;
constexpr std::chrono::milliseconds kNap{100};

constexpr const char* kVertexStage = R"(#version 300 es
void main() { gl_Position = vec4(gl_VertexID % 2, gl_VertexID / 2, 0, 1); })";
constexpr const char* kFragmentStage = R"(#version 300 es
out lowp vec4 color;
void main() { color = vec4(1); })";

void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

}  // namespace

int main() {
    platform::desktop::Window window("Bare window", kSize, kDepthBits);
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, kVertexStage);
    Attach(program, GL_FRAGMENT_SHADER, kFragmentStage);
    glLinkProgram(program);
    glUseProgram(program);

    while (!window.WasClosed()) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        window.Surface().Present();
        window.WaitForEvent(kNap);
        window.PollEvents();
    }
}
