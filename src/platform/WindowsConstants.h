#pragma once

// Command ids, show commands, check states and metrics, with their usual values.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

constexpr int SW_HIDE = 0;
constexpr int SW_SHOW = 5;

constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;

constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
