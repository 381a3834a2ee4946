#pragma once
// A linked vertex and fragment shader pair.

namespace platform {

class GlProgram {
public:
    // Compile errors are logged; a program that failed draws nothing.
    GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    int Uniform(const char* name) const;

private:
    unsigned id_ = 0;
};

} // namespace platform
