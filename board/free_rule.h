// The geometry of the free rule, for anything with X, Y and Z (a board tile,
// a solver tile): which tile covers which, and which stand side by side. The
// board's analysis and the solver both read it here.
#pragma once

// Same stack: equal X and Y.
template <typename TA, typename TB> constexpr bool SameStack(const TA& a, const TB& b)
{
    return a.X == b.X && a.Y == b.Y;
}

// `upper` lies higher in the stack of `lower`, so while present it covers it.
template <typename TA, typename TB> constexpr bool Covers(const TA& upper, const TB& lower)
{
    return SameStack(upper, lower) && upper.Z > lower.Z;
}

// `right` stands directly to the right of `left`: same row and layer, exactly
// one tile (2 units) further. Plain int arithmetic: X 0 has nothing on its left.
template <typename TA, typename TB> constexpr bool StandsRightOf(const TA& right, const TB& left)
{
    return right.Y == left.Y && right.Z == left.Z && int{right.X} - int{left.X} == 2;
}
