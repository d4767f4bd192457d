#pragma once

#include <array>
#include <string_view>

namespace tilltime {

// The facts of the shop that the game's rules and its scenes share: how many goods it sells
// and which, and how many looks its customers come in.

// The customers' looks: 0 ponytail and tote, 1 beard and cap, 2 kid with a backpack, 3 grey bun
// and a basket. Each look walks in and stands at the counter in its own pictures.
inline constexpr int kLookCount = 4;

// One of the shop's 41 goods: its emoji, its name, and the aisle stop whose wall holds it.
struct Good {
    std::string_view emoji;
    std::string_view name;
    int stop;
};

inline constexpr int kGoodsCount = 41;

// In wall order: fruit and vegetables at the entrance, then bakery, dairy and the deli (meat,
// fish and pizza), then the pantry with drinks and sweets (ice cream too) at the far end. A
// stop's wall has 14 places (the bottom shelf's first is behind the trolley).
inline constexpr std::array<Good, kGoodsCount> kGoods{{
    {"🍎", "apple", 0},
    {"🍌", "banana", 0},
    {"🍇", "grapes", 0},
    {"🍓", "strawberries", 0},
    {"🍊", "orange", 0},
    {"🍋", "lemon", 0},
    {"🍉", "watermelon", 0},
    {"🍍", "pineapple", 0},
    {"🥝", "kiwi", 0},
    {"🍅", "tomato", 0},
    {"🥕", "carrot", 0},
    {"🥦", "broccoli", 0},
    {"🌽", "corn", 0},
    {"🥔", "potatoes", 0},
    {"🍞", "bread", 1},
    {"🥖", "baguette", 1},
    {"🥐", "croissant", 1},
    {"🧀", "cheese", 1},
    {"🥚", "eggs", 1},
    {"🥛", "milk", 1},
    {"🧈", "butter", 1},
    {"🍗", "chicken", 1},
    {"🐟", "fish", 1},
    {"🥩", "steak", 1},
    {"🌭", "sausages", 1},
    {"🍕", "pizza", 1},
    {"🥞", "pancakes", 1},
    {"🍦", "ice cream", 2},
    {"🍝", "pasta", 2},
    {"🍚", "rice", 2},
    {"🥫", "canned soup", 2},
    {"🍯", "honey", 2},
    {"🧂", "salt", 2},
    {"🥜", "peanuts", 2},
    {"🍿", "popcorn", 2},
    {"☕", "coffee", 2},
    {"🍵", "tea", 2},
    {"🧃", "juice box", 2},
    {"🥤", "soda", 2},
    {"🍫", "chocolate", 2},
    {"🍪", "cookies", 2},
}};

inline constexpr std::array<std::string_view, 3> kStopNames{"Fruit & Veg", "Bakery, Dairy & Deli",
                                                            "Pantry & Sweets"};

// How many goods stand on stop `stop`'s wall.
constexpr int goodsAtStop(int stop) {
    int n = 0;
    for (const Good& g : kGoods) n += g.stop == stop ? 1 : 0;
    return n;
}

}  // namespace tilltime
