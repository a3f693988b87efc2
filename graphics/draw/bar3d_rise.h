// The rise dy of a bar3d's receding edges for a given depth.
#pragma once

int Bar3dRise(int depth);
