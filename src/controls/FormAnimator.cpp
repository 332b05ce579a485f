#include "controls/FormAnimator.h"
