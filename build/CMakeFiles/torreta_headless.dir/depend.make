# Empty dependencies file for torreta_headless.
# This may be replaced when dependencies are built.
