/*
 * Defines the two global state objects, CityProperties and GlobalValues, that other files reach
 * through their headers.
 */
#include "state/CityProperties.h"
#include "state/GlobalValues.h"

CityPropertiesData CityProperties;
GlobalValuesData GlobalValues;
