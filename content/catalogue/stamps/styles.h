// The printing styles. Each paints a whole stamp, in the units of its design's bounds.
#pragma once

#include "content/catalogue/stamps/design.h"
#include "content/catalogue/stamps/photo_archive.h"
#include "content/catalogue/stamps/star_atlas.h"

#include <QPainter>

namespace quimbrell::content {

/// Where the styles take their subjects from.
struct Library {
    const Sources& sources;
    PhotoArchive photos;
    StarAtlas stars;
};

using Style = void(QPainter& painter, const Design& design, const Library& library);

/// A coloured subject in the sky, within a border of chevrons.
Style paintAirmail;
/// A silhouette embossed in metal on an engine-turned ground.
Style paintCameo;
/// A poster: a silhouette before the sun.
Style paintDeco;
/// A painting in a beaded gold frame.
Style paintGallery;
/// A photograph engraved in one ink.
Style paintIntaglio;
/// One of the eight pieces of a photograph.
Style paintMosaic;
/// A constellation or a planet on an astronomer's dial.
Style paintNight;
/// A photograph from edge to edge, over a dark band.
Style paintPhoto;
/// A coloured subject as on a naturalist's plate.
Style paintPlate;

} // namespace quimbrell::content
