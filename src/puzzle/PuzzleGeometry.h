#pragma once
// The fixed shape of every puzzle board: 12 x 8 cells of 48 x 48 pixels, the board origin at
// (75, 90) and column 0 one cell right of it, so the grid covers x 123..699 and y 90..474.
namespace puzzle {

inline constexpr int kCellWidth = 48;
inline constexpr int kCellHeight = 48;
inline constexpr int kBoardX = 75;
inline constexpr int kBoardY = 90;
inline constexpr int kColumns = 12;
inline constexpr int kRows = 8;
inline constexpr int kCellCount = kColumns * kRows;
// The update timer's interval in milliseconds.
inline constexpr int kTickInterval = 100;

// Where a piece at that grid column / row sits.
inline constexpr int ColumnLeft(int column) { return column * kCellWidth + kCellWidth + kBoardX; }
inline constexpr int RowTop(int row) { return row * kCellHeight + kBoardY; }

inline constexpr int kGridLeft = ColumnLeft(0);
inline constexpr int kGridRight = ColumnLeft(kColumns);
inline constexpr int kGridTop = RowTop(0);
inline constexpr int kGridBottom = RowTop(kRows);

}  // namespace puzzle
