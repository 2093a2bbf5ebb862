#pragma once
// One true answer in every run of Total questions, at a position drawn from
// [Min, Max) for each run.
namespace zorez::random_management {

class RandomValue {
public:
    // Min is lowered to total - 1 and Max to total where they are greater.
    RandomValue(int min, int max, int total);

    // Whether this question is the run's true one; moves to the next question.
    bool Get();
    // Back to the run's first question, with a new true position.
    void Reset();
    // Restarts with a new range and run length, taken as given.
    void Reinitialize(int min, int max, int total);

    int Min;
    int Max;
    int Index = 0;
    int Total;
    int TrueIndex = 0;

private:
    void DrawTrueIndex();
};

}  // namespace zorez::random_management
