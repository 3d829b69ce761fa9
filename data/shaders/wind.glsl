// How far the wind moves a point of a plant: `height` is the point's height above the plant's foot in metres, and `bend`
// (0 to 1) how freely that part of the plant gives, as its model's recipe set it.
uniform mat4 _BaseWindParams;  // By rows: the steady direction and the time; the swinging direction and the strength.
uniform vec3 _WindDirection;
uniform float _WindBigSpeed;
uniform float _WindBigAmplitude;
uniform float _WindBigFrequency;
uniform float _WindSmallSpeed;
uniform float _WindSmallAmplitude;
uniform float _WindSmallFrequency;

vec3 Sway(vec3 place, float height, float bend) {
    mat4 rows = transpose(_BaseWindParams);
    float time = rows[0].w;
    vec3 offset = vec3(0.0);
#ifdef _WIND_MAINBENDING
    float wave = sin(time * _WindBigSpeed - dot(place, _WindDirection) * _WindBigFrequency);
    offset += (rows[0].xyz + rows[1].xyz * wave) * _WindBigAmplitude * height * height * 0.5;
#endif
#ifdef _WIND_DETAILBENDING
    offset += sin(time * _WindSmallSpeed + place.zxy * _WindSmallFrequency) * _WindSmallAmplitude * min(height * 0.3, 1.0);
#endif
    return offset * rows[1].w * bend;
}
