#pragma once
// The sorting layer a mesh drawn by its object belongs to, by name, with the names it may choose
// from (data for the renderers that read it).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {

class MeshRendererSortingLayer : public Behaviour {
 public:
  std::string currentSortingLayer;  // empty: the renderer's own
  std::vector<std::string> sortingLayers;
};

}  // namespace eng
