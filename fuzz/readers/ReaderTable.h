#pragma once
// Each group of readers adds its rows to the driver's table (FuzzReaders.cpp).
#include <vector>

#include "FuzzReaders.h"

void AddObjectReaders(std::vector<FuzzReader>& table);
void AddArcadeReaders(std::vector<FuzzReader>& table);
void AddCanvasReaders(std::vector<FuzzReader>& table);
void AddWidgetReaders(std::vector<FuzzReader>& table);
void AddShellReaders(std::vector<FuzzReader>& table);
void AddFlowReaders(std::vector<FuzzReader>& table);
void AddMediaReaders(std::vector<FuzzReader>& table);
void AddPuzzleReaders(std::vector<FuzzReader>& table);
