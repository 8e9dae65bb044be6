// The sum of a pair of grading increments over the size steps between the base size and a
// size, shared by the point and line rules (docs/grading.md).
#pragma once

class GData;

// Adds up the steps from base size index `base` to size index `size`: each step k (from size k
// to size k + 1) is entry k of the per-size table on `first` when it has one, else the pair of
// single values. The sum is negated below the base size; the base size itself gives (0, 0).
void SumGradingSteps(const GData& first, const GData& second, int size, int base, double& a, double& b);
