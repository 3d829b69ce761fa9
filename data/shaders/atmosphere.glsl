// The light and the air of the scene. Lights are linear; the colours of sky and fog are as shown.
uniform vec3 _CameraPosition;
uniform float _Time;
uniform vec3 _SunDirection;  // Towards the sun.
uniform vec3 _SunLight;
uniform vec3 _SkyLight;
uniform vec3 _GroundLight;
uniform vec3 _FogColor;
uniform vec3 _SunHazeColor;
uniform vec2 _Fog;  // Its start in metres, and its density.

// The colour of the air in a direction: warmer towards the sun.
vec3 Haze(vec3 direction) {
    float towardsSun = dot(direction, _SunDirection) * 0.5 + 0.5;
    towardsSun *= towardsSun;
    return mix(_FogColor, _SunHazeColor, towardsSun * towardsSun);
}

float FogCover(float metres) {
    float depth = max(metres - _Fog.x, 0.0) * _Fog.y;
#ifdef FOG_LINEAR
    return min(depth, 1.0);
#else
#ifdef FOG_SQUARED
    depth *= depth;
#endif
    return 1.0 - 1.0 / (1.0 + depth + 0.6 * depth * depth);  // Close to 1 - exp(-depth), and cheaper.
#endif
}
