# Empty dependencies file for torreta_scenes.
# This may be replaced when dependencies are built.
