#pragma once

#include "forms/draw_recorder.h"

#include <memory>
#include <string>
#include <vector>

namespace forms {

class Form;

// Records what each of the given forms draws while it lives, and writes it as JSON: a list of the
// forms by caption, each with its operations in drawing order. Two editions of the program that
// drew the same session alike write the same text.
class FormDrawings {
  public:
    explicit FormDrawings(const std::vector<Form*>& forms);
    ~FormDrawings();
    FormDrawings(const FormDrawings&) = delete;
    FormDrawings& operator=(const FormDrawings&) = delete;

    std::string Json() const;

  private:
    struct Recorded;
    std::vector<std::unique_ptr<Recorded>> recorded_;
};

} // namespace forms
