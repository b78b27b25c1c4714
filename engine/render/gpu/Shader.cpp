/*
 * Turns a shader resource into a linked program with tables of its uniforms and instance inputs.
 * `Find` only registers a shader; the first `Prepare`, called by `Use` or by `PrepareNext`, links
 * it and fills the tables, which the setters then search by the hash of a name. The setters act on
 * whichever program OpenGL has in use, so a successful `Use` of the same shader must come before
 * them.
 */
#include "engine/render/gpu/Shader.h"

#include <algorithm>
#include <array>
#include <deque>
#include <sstream>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/core/Guard.h"
#include "engine/core/PerRun.h"
#include "engine/core/Resources.h"
#include "engine/render/gpu/Texture.h"

namespace engine::render {
namespace {

constexpr std::string_view kIncludePrefix = "#include \"";

// A deque leaves its elements in place when it grows at the end, so the references that `Find`
// gives out stay valid.
PerRun<std::deque<Shader>> shaders;
PerRun<bool> isCompilerLoaded;

// Puts the text of another file in place of each include line. It calls itself for that, so
// included files can include more. Only a line that begins with the prefix counts; an indented one
// is left as it is.
std::string ReadSource(std::string_view file) {
    std::string source;
    std::istringstream lines(Resources::Require(fmt::format("Shaders/{}", file)));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(kIncludePrefix)) {
            // Cuts out what stands between the quotes. For `#include "Noise.glsl"` the prefix has
            // 10 characters and the last quote is at 20, which leaves the 10 characters of the
            // file name.
            line = ReadSource(line.substr(kIncludePrefix.size(), line.rfind('"') - kIncludePrefix.size()));
        }
        source += line + '\n';
    }
    return source;
}

void AttachStage(GLuint program, GLenum stage, int pass, const std::string& body) {
    const std::string source =
        fmt::format("#version 300 es\n#define {}\n#define PASS {}\nprecision highp float;\n#line 1\n{}",
                    stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", pass, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lasts as long as the program holds it

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled) return;
    std::array<char, 1024> problem{};
    glGetShaderInfoLog(shader, problem.size(), nullptr, problem.data());
    throw std::runtime_error(problem.data());
}

/// A linked program no longer needs its stages, and they are large.
void DetachStages(GLuint program) {
    std::array<GLuint, 2> stages{};
    glGetAttachedShaders(program, stages.size(), nullptr, stages.data());
    for (const GLuint stage : stages) glDetachShader(program, stage);
}

}  // namespace

Shader& Shader::Find(std::string_view name, int pass) {
    for (Shader& shader : *shaders) {
        if (shader._name == name && shader._pass == pass) return shader;
    }
    return shaders->emplace_back(std::string(name), pass);
}

void Shader::PrepareNext() {
    // A program without a name has not been tried yet. One that failed does have a name, so it is
    // not picked again each frame.
    const auto waiting = std::ranges::find_if(*shaders, [](const Shader& shader) { return !shader._program.Exists(); });
    if (waiting != shaders->end()) {
        waiting->Prepare();
    } else if (std::exchange(*isCompilerLoaded, false)) {
        // The flag was cleared in the condition, so this runs once after the last compile and not
        // in every idle frame.
        glReleaseShaderCompiler();
    }
}

bool Shader::Prepare() {
    // `Link` makes the program's name before anything in it can throw. The name therefore marks an
    // attempt, and `_isUsable` remembers how it ended.
    if (!_program.Exists()) _isUsable = Guarded("shader " + _name, [this] { Link(); });
    return _isUsable;
}

bool Shader::Use() {
    if (Prepare()) glUseProgram(_program.Name());
    return _isUsable;
}

void Shader::Set(PropertyId id, Vec4 value) {
    const Uniform* uniform = FindUniform(id);
    if (!uniform) return;
    // OpenGL rejects a call that does not fit the declared type, so the uniform's type picks the
    // call. Samplers fall through to the default and keep the unit they got in `ListUniforms`.
    switch (uniform->type) {
        case GL_INT: glUniform1i(uniform->location, RoundToInt(value.x)); break;
        case GL_FLOAT: glUniform1f(uniform->location, value.x); break;
        case GL_FLOAT_VEC2: glUniform2fv(uniform->location, 1, &value.x); break;
        case GL_FLOAT_VEC3: glUniform3fv(uniform->location, 1, &value.x); break;
        case GL_FLOAT_VEC4: glUniform4fv(uniform->location, 1, &value.x); break;
        default: break;
    }
}

void Shader::Set(PropertyId id, const Mat4& value) {
    if (const Uniform* uniform = FindUniform(id)) glUniformMatrix4fv(uniform->location, 1, GL_FALSE, &value[0].x);
}

void Shader::Set(PropertyId id, Texture& texture) {
    if (const Uniform* uniform = FindUniform(id); uniform && uniform->textureUnit >= 0) {
        // Only the texture is bound here; the sampler has pointed at this unit since linking.
        texture.Bind(uniform->textureUnit);
    }
}

void Shader::SetArray(PropertyId id, std::span<const Vec4> values) {
    // An empty span has no first element to point at, so the uniform keeps its old values.
    if (const Uniform* uniform = FindUniform(id); uniform && !values.empty()) {
        glUniform4fv(uniform->location, static_cast<GLsizei>(values.size()), &values.front().x);
    }
}

int Shader::InstanceSlot(PropertyId id) const {
    const auto found = std::ranges::find(_instanceInputs, id, &InstanceInput::id);
    return found == _instanceInputs.end() ? -1 : found->slot;
}

void Shader::Link() {
    *isCompilerLoaded = true;
    const GLuint program = _program.Name();
    const std::string source = ReadSource(_name + ".glsl");
    AttachStage(program, GL_VERTEX_SHADER, _pass, source);
    AttachStage(program, GL_FRAGMENT_SHADER, _pass, source);
    glLinkProgram(program);
    // Comes before the check, so that a failed link lets go of its stages too.
    DetachStages(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 1024> problem{};
        glGetProgramInfoLog(program, problem.size(), nullptr, problem.data());
        throw std::runtime_error(problem.data());
    }
    ListUniforms();
    ListInstanceInputs();
}

void Shader::ListUniforms() {
    const GLuint program = _program.Name();
    // `glUniform1i` below acts on the program in use. As a result, preparing a shader also changes
    // which program that is.
    glUseProgram(program);
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);

    int nextUnit = 0;
    for (GLuint index = 0; index < static_cast<GLuint>(count); ++index) {
        std::array<char, 64> name{};
        GLint arraySize = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, name.size(), nullptr, &arraySize, &type, name.data());
        const GLint location = glGetUniformLocation(program, name.data());
        // Samplers get consecutive units and the rest get -1: a float, a sampler, a vector and a
        // sampler give -1, 0, -1, 1.
        const int unit = type == GL_SAMPLER_2D ? nextUnit++ : -1;
        if (unit >= 0) glUniform1i(location, unit);
        const std::string_view declared = name.data();
        // OpenGL reports an array as `_Lights[0]`. The bracket is cut off so that `_Lights` finds
        // it; a name without one stays whole.
        _uniforms.push_back({PropertyId(declared.substr(0, declared.find('['))), location, type, unit});
    }
}

void Shader::ListInstanceInputs() {
    const GLuint program = _program.Name();
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_ATTRIBUTES, &count);
    for (GLuint index = 0; index < static_cast<GLuint>(count); ++index) {
        std::array<char, 64> name{};
        GLint arraySize = 0;
        GLenum type = 0;
        glGetActiveAttrib(program, index, name.size(), nullptr, &arraySize, &type, name.data());
        // Locations 9 to 12 become slots 0 to 3. Location 8 gives -1 and 13 gives 4, and both are
        // left out, as are built-in inputs, whose location is -1.
        const int slot = glGetAttribLocation(program, name.data()) - kFirstInstanceSlot;
        if (slot >= 0 && slot < kInstanceSlots)
            _instanceInputs.push_back({PropertyId(std::string_view(name.data())), slot});
    }
}

// Gives null also for a uniform that the shader declares but does not use, since only active ones
// are listed.
const Shader::Uniform* Shader::FindUniform(PropertyId id) const {
    const auto found = std::ranges::find(_uniforms, id, &Uniform::id);
    return found == _uniforms.end() ? nullptr : &*found;
}

}  // namespace engine::render
