# Empty dependencies file for torreta_platform.
# This may be replaced when dependencies are built.
