#pragma once

// The scene-graph layer of the table windows: pictures, painted effects, float animations and a
// few scene controls on a QGraphicsScene, in floating-point design units (830 × 768 for a table).
//
// Objects (all derive from TvgObject, a QGraphicsObject):
//   TvgImage      a picture stretched to Width × Height; clone(); sprite fields pai_number,
//                 bool_in_use, country_id
//   TvgRectangle  filled (rounded) rectangle;  TvgPanel  rounded translucent holder of children
//   TvgLabel      plain text;  TvgMemo  read-only lines;  TvgButton  caption/picture button;
//   TvgCheckBox   caption + IsChecked with OnChange;  TvgRadioButton  the same with GroupName;
//   TvgTrackBar   slider over [Min, Max];  TvgSpinBox  stepped number, not editable as text
// Common to every object (TvgObject):
//   setPosition(x, y) / positionX() / positionY()   top-left corner
//   setWidth / setHeight / setSize                   drawn size
//   setRotateAngle(deg)                              about the centre
//   setScale(sx, sy)                                 about the top-left corner (table zoom)
//   setVisible / setOpacity                          (QGraphicsItem's, inherited by children)
//   setParentObject(p) / parentObject()             later children are drawn on top;
//                                                    none = out of the scene
//   bringToFront(), repaint(), setHitTest(), setHint() / setShowHint()
//   setOnMouseEnter / setOnMouseLeave / setOnMouseDown(button, shift, at) / setOnClick,
//   and the signals mouseEntered, mouseLeft, mousePressed, clicked
//   floatProperty / setFloatProperty by name ("Position.x", "Position.y", "Width", "Height",
//   "RotateAngle", "Opacity", "Scale.x", "Scale.y")
// Effects (TvgEffect): TvgGlowEffect, TvgInnerGlowEffect, TvgShadowEffect with colour, Softness,
//   Opacity, Enabled (shadow: Distance, Direction); effect->setParent(object) attaches,
//   setParent(nullptr) detaches; clone() copies the settings. Decorations are painted once per
//   content, size and settings and then reused.
// Animations: TvgFloatAnimation(target, "Position.x") with StopValue, Delay and Duration in ms,
//   start / stop / OnFinish, ticked by the AnimationHeartbeat of the stage on velmor::Clock.
// Stage: TvgStage (the QGraphicsScene with its root layer, the table picture img_table() and the
//   heartbeat) and TvgSceneView (the widget that shows it at a scale, Root1's scale).
// Ownership: objects made with a parent belong to it; objects made without one (clones,
//   std::make_unique) belong to their holder, and parents and the stage let go of them instead of
//   deleting them. Effects never belong to the object they show on.

#include "vg/vg_animation.h"
#include "vg/vg_controls.h"
#include "vg/vg_effects.h"
#include "vg/vg_image.h"
#include "vg/vg_object.h"
#include "vg/vg_stage.h"
