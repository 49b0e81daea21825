#pragma once

// One rating-request step.
struct Rating {
    int index = 0;
    int rating = 0;
};
