// Runs the fast engine on the clues alone; the player's cells play no part in the count.
#include "analysis/aids/mistake_check.h"

#include "model/puzzle_model.h"

namespace vanoria {

// Finds the answer from the clues and, only when it is the sole one, compares the player's cells
// with it row by row. The other outcomes return 0 with an empty mistake list.
int CheckMistakes(const Model& model, FastStop stop, MistakeResult& result) {
    result = MistakeResult{};
    FastOptions options;
    // A second answer already rules out the comparison, so counting further would gain nothing.
    options.maxAnswers = 2;
    options.stop = stop;
    FastResult count;
    FastAnalyse(model, options, count);
    if (count.stopped) {
        result.outcome = MistakeOutcome::Stopped;
        return 0;
    }
    if (count.answers != 1) {
        result.outcome =
            count.answers == 0 ? MistakeOutcome::NoAnswer : MistakeOutcome::SeveralAnswers;
        return 0;
    }
    result.outcome = MistakeOutcome::Checked;
    for (int y = 0; y < count.height; ++y)
        for (int x = 0; x < count.width; ++x) {
            const DrawCell& cell = model.Cell(x, y);
            const int answer = count.answer[size_t(y) * count.width + x];
            // Colour is tested before the mark, so a coloured cell where the answer is blank
            // counts as wrongly coloured.
            if (cell.shown != 0 && cell.shown != answer)
                result.mistakes.push_back({x, y, false});
            else if (cell.shown == 0 && cell.mark && answer != 0)
                result.mistakes.push_back({x, y, true});
        }
    return 1;
}

}  // namespace vanoria
