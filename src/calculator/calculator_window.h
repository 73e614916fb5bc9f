#pragma once

#include "calculator/basic_evaluator.h"
#include "framework/desk/line_input.h"

namespace mor {

// Reads expressions in the field and lists their answers in the output window, until Esc or STOP.
// Each result is offered as the start of the next line. The caller redraws the output window.
void CalculatorWindow(BasicEvaluator& evaluator, const LineInputField& field, int output_window);

}  // namespace mor
