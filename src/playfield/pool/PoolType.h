// The kinds of pooled object, the eight ball levels among them. Also known as `PoolObject::Types`.
#pragma once

#include <boost/describe/enum.hpp>

enum class PoolType {
    None = 0,
    Money = 1,
    Ball1 = 2,
    Ball2 = 3,
    Ball3 = 4,
    Ball4 = 5,
    Ball5 = 8,
    Ball6 = 9,
    Ball7 = 17,
    Ball8 = 18,
    DollarText = 6,
    Money2D = 7,
    DollarText_1 = 10,
    DollarText_2 = 11,
    DollarText_3 = 12,
    DollarText_4 = 13,
    DollarText_5 = 14,
    DollarText_6 = 15,
    SpecialBall = 16,
};
BOOST_DESCRIBE_ENUM(PoolType, None, Money, Ball1, Ball2, Ball3, Ball4, Ball5, Ball6, Ball7, Ball8, DollarText, Money2D,
                    DollarText_1, DollarText_2, DollarText_3, DollarText_4, DollarText_5, DollarText_6, SpecialBall)
