# Empty dependencies file for torreta_components.
# This may be replaced when dependencies are built.
