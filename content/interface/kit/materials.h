// The one family of colours, surfaces and metals that the whole interface is made of.
#pragma once

#include <QColor>
#include <QGradient>

#include <initializer_list>

namespace quimbrell::content::art {

/// A colour written as 0xRRGGBB.
using Rgb = unsigned;

QColor colour(Rgb rgb, qreal alpha = 1);
/// The colour `part` of the way from one to the other.
Rgb mix(Rgb from, Rgb to, qreal part);
/// Gradients through evenly spaced colours.
QGradient fade(QPointF from, QPointF to, std::initializer_list<QColor> colours);
QGradient glow(QPointF centre, qreal radius, std::initializer_list<QColor> colours);

inline constexpr Rgb kWhite = 0xffffff;
inline constexpr Rgb kSoot = 0x1c0f05;
inline constexpr Rgb kInk = 0x53330c;
inline constexpr Rgb kSepia = 0x8d6527;
inline constexpr Rgb kGilt = 0xe3c06a;
inline constexpr Rgb kCream = 0xfdf6e0;
inline constexpr Rgb kCrimson = 0x8a2a26;
inline constexpr Rgb kNavy = 0x1d3f66;
inline constexpr Rgb kForest = 0x24583f;
inline constexpr Rgb kPlum = 0x4b2a63;
inline constexpr Rgb kTeal = 0x1b6670;
inline constexpr Rgb kRust = 0xb5532a;

enum class Grain { Smooth, Paper, Leather, Wood, UprightWood, Cloth, Brushed };

/// A surface: its grain, and its colour at the top and at the bottom of whatever it covers.
struct Material {
    Grain grain;
    Rgb top;
    Rgb bottom;
};

inline constexpr Material kPage{Grain::Paper, 0xf0e2c0, 0xe9d7ae};
inline constexpr Material kCard{Grain::Paper, 0xfdf8e6, 0xf2e5c3};
inline constexpr Material kStampPaper{Grain::Paper, 0xfdf9ee, 0xfaf4e4};
inline constexpr Material kIvory{Grain::Smooth, 0xfffaea, 0xe6cf9a};
inline constexpr Material kHoney{Grain::Smooth, 0xfff0b4, 0xe8bb52};
inline constexpr Material kMint{Grain::Smooth, 0xe6f5c8, 0x94c277};
inline constexpr Material kRose{Grain::Smooth, 0xffe0d2, 0xe38d7a};
inline constexpr Material kLeather{Grain::Leather, 0x7d2a25, 0x651f1c};
inline constexpr Material kDarkLeather{Grain::Leather, 0x4a2914, 0x2e190c};
inline constexpr Material kWalnut{Grain::Wood, 0x5e381b, 0x432611};
inline constexpr Material kOak{Grain::Wood, 0x96622f, 0x6b4020};
inline constexpr Material kBaize{Grain::Cloth, 0x2c5a47, 0x24483a};
inline constexpr Material kDarkGlass{Grain::Smooth, 0x0d1512, 0x1f2b25};

/// Leather of any colour.
Material dyed(Rgb rgb);

/// A polished surface, by its colour in shadow, in plain light and in a highlight.
struct Metal {
    Rgb dark;
    Rgb body;
    Rgb light;
};

inline constexpr Metal kBrass{0x5a3a0e, 0xd2a544, 0xfff6c8};
inline constexpr Metal kSilver{0x3d444e, 0xb4bcc6, 0xffffff};
inline constexpr Metal kBronze{0x43200c, 0xb9733c, 0xffdcb4};
inline constexpr Metal kIron{0x17191c, 0x6b7078, 0xd5d9de};
inline constexpr Metal kRuby{0x400808, 0xb3261f, 0xff9d88};
inline constexpr Metal kEmerald{0x0b3318, 0x3c9446, 0xc9f7b0};
inline constexpr Metal kSapphire{0x1b4a7d, 0x7fc4ee, 0xffffff};

/// A repeatable value from 0 to 1 for a pair of whole numbers.
qreal scatter(int a, int b);
/// How much lighter (above 1) or darker the grain makes a surface at a point.
qreal grainAt(Grain grain, qreal x, qreal y);

} // namespace quimbrell::content::art
