#pragma once

// The shape of a stele, width x height in cells (the stele's defence).
enum class SteleType {
    Stele_2X1 = 1,
    Stele_1X2 = 2,
    Stele_2X2 = 3,
    Stele_3X2 = 4,
    Stele_2X3 = 5,
};
