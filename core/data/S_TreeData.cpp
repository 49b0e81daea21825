/*
 * Sums each weight row into `total`, saturating at the int32 limits.
 */
#include "core/data/S_TreeData.h"

#include <algorithm>
#include <limits>

void S_TreeData::InitTotal() {
    total.emplace(List_Prob.size(), 0);
    for (size_t row = 0; row < List_Prob.size(); ++row) {
        // Summed in 64 bits, so weights adding up past 2147483647 reach the clamp unwrapped.
        int64_t sum = 0;
        for (int32_t weight : List_Prob[row]) sum += weight;
        (*total)[row] = static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                                 std::numeric_limits<int32_t>::max()));
    }
}
